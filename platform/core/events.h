// Event handler types shared by components and controls.
#pragma once

#include <functional>

class TComponent;

// An empty handler means no handler; callers test it before calling.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
