#pragma once
// The verification run: checks the input, computes and writes the verification into
// the verification window.

void EseguiVerifica();
