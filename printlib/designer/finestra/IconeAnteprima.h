#pragma once
// The pictures of the preview window's tool bars and its page-box pointer, drawn here
// rather than read from files.

#include <QCursor>
#include <QIcon>
#include <QString>

// The icon of a tool-bar button, by the button's key; a key without a picture of its own
// gets a plain framed square.
QIcon IconaAnteprima(const QString &chiave);

// The cross-hair pointer of the page box.
QCursor CursoreMirino();
