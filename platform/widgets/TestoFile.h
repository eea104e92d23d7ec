#pragma once
// Text boxes whose text goes into a file of Windows-1252 characters and fixed widths, and
// what a box refuses said at the box.

#include <QString>

class QLineEdit;
class QWidget;

// Lets the user put into `box` only what its file field can hold: at most `larghezza`
// characters, and only characters of the Windows-1252 code page. A refused character,
// typed, pasted or dropped, is not inserted and the box beeps (its inputRejected signal);
// of a pasted text the rest goes in, as far as the width allows. A text the program sets
// is left whole, never cut (so the box's maxLength stays unset): the file's writer
// refuses it if the file cannot hold it. A validator the box already has keeps judging
// what passes this check. Each refusal is also told at the box (AvvisaTestoRifiutato),
// naming the refused characters or the width.
void LimitaTestoFile(QLineEdit *box, int larghezza);

// Tells at `box`, for a few seconds, what an edit could not bring in: the characters of
// `esclusi`, each once ("Ω ≥ non si possono registrare"), and, when `massimo` > 0, the
// width that was reached ("massimo 126 caratteri"). Nothing is shown when both are empty.
// The notice is a label over the box's window, just below the box (above it near the
// window's bottom edge); a new notice replaces the one showing.
void AvvisaTestoRifiutato(QWidget *box, const QString &esclusi, int massimo = 0);

// A box of whole numbers (a record number, a divisor, an altitude in metres) given a key by
// its window's key filter: a "," or "." is refused with a beep and said at the box
// ("\",\" non ammesso: solo numeri interi"); true when the key was refused, for the
// filter to consume it. Any other key: false.
bool RifiutaSeparatoreDecimale(QWidget *box, const QString &tasto);

// Shows `testo` at `box` as AvvisaTestoRifiutato does; nothing when it is empty.
void AvvisaAllaCasella(QWidget *box, const QString &testo);
