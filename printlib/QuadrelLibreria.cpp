// The shared library's own translation unit: the engine's objects are linked in whole.
