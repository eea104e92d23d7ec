#pragma once
// The outline the edge detail draws for a project's section, as a number (the detail's
// profile family): kept apart because the detail's family type and the checks' family
// function share a name.

struct ModOrvantoSL;

int DisegnoProfiloDelProgetto(const ModOrvantoSL &p);
