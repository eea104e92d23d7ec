#pragma once
// What the properties verb's files share: the readers of a command's keys, the fillers of a
// dialog's boxes and the opening of the registered model types' dialogs.

#include "ApplicaDialoghi.h"
#include "EstraiValore.h"
#include "ProprietaSelezionati.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <initializer_list>

class clsModStampa;
class QWidget;

namespace ProprietaComuni {

inline const QString kVari = QStringLiteral("Vari");
inline const QString kClick = QStringLiteral("Click su carattere modifica impostazioni");

// The value of a key in a command string.
QString V(const QString &chiave, const QString &s);
// The value of a numeric key as the renderers read it: a key the string lacks is "0".
QString VN(const QString &chiave, const QString &s);
// The keys of the font group.
const QStringList &ChiaviCarattere();
BloccoCarattere CarattereDa(const QString &s);
// A box shows the key's text of the first object, or "Vari".
void Riempi(QLineEdit *b, const QStringList &ss, const QString &chiave);
// The same for a numeric key: "0" where the first object lacks it.
void RiempiNumero(QLineEdit *b, const QStringList &ss, const QString &chiave);
void Ingrigisci(std::initializer_list<QWidget *> caselle, bool disabilita);
// The strings of the selected commands of a kind on the page.
QStringList Selezionati(clsModStampa &cls, qint32 pagina, const QString &tipo);
// The model-object names the host registered on the class, in registration order.
QStringList NomiTipiModello(clsModStampa &cls);

// The opaque background: the colour held in Label8, ticked when opaque; both marked when
// either differs.
template <class D> void RiempiSfondo(D &d, const QStringList &ss)
{
    if (GruppoVaria(ss, {QStringLiteral("Opaco"), QStringLiteral("ColoreOpaco")})) {
        d.Check1->setChecked(false);
        d.Label8->setText(QStringLiteral("Vari Sfondi e/o Colori "));
        d.Label8->show();
        return;
    }
    const QString &s = ss.first();
    d.Label8->setText(V(QStringLiteral("ColoreOpaco"), s));
    d.Check1->setChecked(BooleanoOFalso(V(QStringLiteral("Opaco"), s)));
}

// The dialog of one model object, or of several of one type; false when none opened.
bool ApriModelloUno(clsModStampa &cls, const QString &tipo, const QString &s, QWidget *parent);
// The registered types in their order; returns how many dialogs opened.
int ApriModelli(clsModStampa &cls, qint32 pagina, QWidget *parent);

} // namespace ProprietaComuni
