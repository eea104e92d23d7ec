#pragma once
// Connects the main window's toggles and commands to the windows that carry them out.

void CollegaFinestre();
