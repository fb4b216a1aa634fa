// The user's presses of a key or a mouse button, counted: what one press
// sets off can be told apart from what the next one does.
#pragma once

unsigned long UserInputCount();
void CountUserInput();
