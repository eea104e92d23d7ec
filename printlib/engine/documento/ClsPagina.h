#pragma once
// One page of a document: its commands in drawing order (later ones lie on top), each with
// its kind, its command string and its selection state.

#include "ClsComandi.h"

#include <QList>

class ClsPagina
{
public:
    QList<ClsComandi> Comandi;
};
