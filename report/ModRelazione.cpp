#include "ModRelazione.h"
