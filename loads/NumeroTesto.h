#pragma once
// Moved to core, where the verification checks the snow and wind loads with it.
#include "core/NumeroTesto.h"
