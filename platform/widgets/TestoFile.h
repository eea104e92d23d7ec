#pragma once
// Text boxes whose text goes into a file of Windows-1252 characters and fixed widths.

class QLineEdit;

// Lets the user put into `box` only what its file field can hold: at most `larghezza`
// characters, and only characters of the Windows-1252 code page. A refused character,
// typed, pasted or dropped, is not inserted and the box beeps (its inputRejected signal);
// of a pasted text the rest goes in, as far as the width allows. A text the program sets
// is left whole, never cut (so the box's maxLength stays unset): the file's writer
// refuses it if the file cannot hold it. A validator the box already has keeps judging
// what passes this check.
void LimitaTestoFile(QLineEdit *box, int larghezza);
