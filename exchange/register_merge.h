// Plugs the merge wizard into the main window's "Combinar horarios".
#pragma once

void RegisterMerge();
