#pragma once
// Focus on a text box with its whole text selected.

class QLineEdit;

// Gives the box the focus and selects all its text. A box that cannot take the focus
// (hidden, disabled) still gets its text selected; nothing fails.
void SelezionaTesto(QLineEdit &box);
