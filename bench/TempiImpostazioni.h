#pragma once
// Timing of the settings file's load.

// Prints "impostazioni_N<TAB>median in ms" for files of 4,000 and 40,000 entries: loading and
// 400 look-ups grow about tenfold from one to the other (a quadratic load would grow a hundredfold).
// `breve`: files of 400 and 4,000 entries, one round each.
int TempiImpostazioni(bool breve = false);
