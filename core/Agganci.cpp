/*
 * Holds the single hook table shared by core and windows, built on first call.
 */
#include "Agganci.h"

AgganciFinestre &Agganci()
{
    static AgganciFinestre agganci;
    return agganci;
}
