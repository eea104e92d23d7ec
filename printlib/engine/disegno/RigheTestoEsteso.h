#pragma once
// The wrapping of an extended text, shared by its renderer and the DXF export.

#include <QString>

// The lines of an extended text wrapped at nCar characters, one after the other, cut as
// clsModStampa::estraiRigaDescr cuts them (a line break ends a line, a word that would be
// cut moves to the next line unless the line would lose more than its last few characters).
// Each line costs its own length: the whole text is read once, however many lines it makes.
// A copy goes on from where the original stands, so the line after can be looked at.
class RigheTestoEsteso
{
public:
    RigheTestoEsteso(const QString &testo, short nCar) : m_testo(testo), m_nCar(nCar) {}
    // The next line, line breaks made blanks; a null string when the text has run out (an
    // empty one, not null, for a line cut before its first character).
    QString Seguente();

private:
    QString m_testo;
    qsizetype m_pos = 0;
    short m_nCar;
};
