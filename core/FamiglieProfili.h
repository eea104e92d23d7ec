#pragma once
// The section families the program tells apart by the first three characters of a
// section's category: how the checks take the shear area and which profile type the
// edge detail draws. One table serves every reader.

#include <QString>
#include <QStringList>

// How a family's shear areas follow from A, B·tf and H·tw.
enum class RegolaAreaTaglio
{
    DueAli,       // Av,y = A-2·B·tf, Av,z = A-H·tw   (IPN, IPE, HE, U, 2U)
    UnaAla,       // Av,y = A-B·tf,   Av,z = A-H·tw   (LU, LV)
    NoveDecimi,   // 0.9·(A-B·tf), 0.9·(A-H·tw)       (T, 2LU, 2LV)
    Circolare,    // 2·A/π both                       (PCC)
    Rettangolare, // A·H/(B+H), A·B/(B+H)             (PCQ, PCR)
    Intera        // A both                           (any other family)
};

// The family of a section category: its first three characters without the blanks
// around them ("HE " -> "HE", "HEA200" -> "HEA").
QString FamigliaProfilo(const QString &categoria);

// Whether a family (as FamigliaProfilo gives it) is one of the table's: a rule of its own.
bool FamigliaNota(const QString &famiglia);
// The families of the table, in its order.
QStringList FamiglieNote();

// The shear-area rule of a family (as FamigliaProfilo gives it).
RegolaAreaTaglio AreaTaglioFamiglia(const QString &famiglia);

// The edge detail's profile type of a section category: 0 IPN, 1 IPE, 2 HE, 3 2U,
// 4 2LU, 5 2LV, 6 T, 7 any other.
int TipoProfiloDettaglio(const QString &categoria);
