#include "ModCarichi.h"
