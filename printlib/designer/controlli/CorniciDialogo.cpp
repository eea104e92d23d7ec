// The frames the text, text-box and barcode dialogs build alike: the position frame, the
// example frame with the font read-out, and the opaque-background controls.
#include "CorniciDialogo.h"

#include "CampioniStile.h"
#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "platform/Regionale.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <cmath>

namespace {

// A label whose text is painted by the text primitive of the page, in the label's font and colour.
class EsempioTesto : public Dipinto<QLabel>
{
public:
    using Dipinto<QLabel>::Dipinto;

    // Room for the text as it is drawn, not as the label would write it.
    QSize sizeHint() const override
    {
        const QSizeF misura = MisuraCampioneTesto(this, text(), font());
        const QMargins m = contentsMargins();
        return QLabel::sizeHint().expandedTo(QSize(int(std::ceil(misura.width())) + 8 + m.left() + m.right(),
                                                   int(std::ceil(misura.height())) + 4 + m.top() + m.bottom()));
    }

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor c = palette().color(QPalette::WindowText);
        CampioneTesto(p, contentsRect(), text(), font(), qint32(c.red() | (c.green() << 8) | (c.blue() << 16)));
    }
};

} // namespace

namespace Controlli {

QGroupBox *CornicePosizione(QWidget *dialogo, const QString &titolo)
{
    auto *cornice = Nuovo<QGroupBox>(dialogo, QStringLiteral("Frame3"));
    cornice->setTitle(titolo);
    return cornice;
}

QLineEdit *CasellaPosizione(QGroupBox *cornice, const char *nome, const char *testo)
{
    auto *b = Nuovo<QLineEdit>(cornice, QString::fromLatin1(nome));
    b->setText(QString::fromLatin1(testo));
    b->setMaximumWidth(70);
    return b;
}

QGroupBox *CorniceEsempio(QWidget *dialogo)
{
    auto *cornice = Nuovo<QGroupBox>(dialogo, QStringLiteral("Frame1"));
    cornice->setTitle(QStringLiteral("Esempio"));
    return cornice;
}

QFrame *RiquadroEsempio(QGroupBox *cornice, int altezza, bool bianco)
{
    auto *riquadro = Nuovo<QFrame>(cornice, QStringLiteral("Frame2"));
    riquadro->setFrameShape(QFrame::Box);
    riquadro->setAutoFillBackground(true);
    if (bianco) {
        QPalette p = riquadro->palette();
        p.setColor(QPalette::Window, Qt::white);
        riquadro->setPalette(p);
    }
    riquadro->setMinimumHeight(altezza);
    return riquadro;
}

QLabel *EtichettaEsempio(QFrame *riquadro, const QString &testo)
{
    auto *etichetta = new EsempioTesto(testo, riquadro);
    etichetta->setObjectName(QStringLiteral("Label2"));
    return etichetta;
}

QLineEdit *LetturaCarattere(QGroupBox *cornice)
{
    auto *lettura = Nuovo<QLineEdit>(cornice, QStringLiteral("txtCar"));
    lettura->setReadOnly(true);
    // A line longer than the box shows its beginning, the font's name, not its end.
    QObject::connect(lettura, &QLineEdit::textChanged, lettura, [lettura] { lettura->setCursorPosition(0); });
    lettura->setText(QStringLiteral("Arial, 9 PT"));
    return lettura;
}

QString TestoLetturaCarattere(const BloccoCarattere &c)
{
    return c.nome + QLatin1Char(' ') + Regionale::TestoNumero(c.dimensione) + QStringLiteral(" Pt. ") + ParoleStile(c);
}

SfondoOpaco CreaSfondoOpaco(QWidget *parent, const QString &testo, const QString &suggerimento)
{
    SfondoOpaco s{};
    s.Check1 = Nuovo<QCheckBox>(parent, QStringLiteral("Check1"));
    s.Check1->setText(testo);
    s.Command4 = Nuovo<QPushButton>(parent, QStringLiteral("Command4"));
    s.Command4->setText(QStringLiteral("----"));
    s.Command4->setToolTip(suggerimento);
    s.Command4->setEnabled(false);
    s.Label8 = Etichetta(parent, QStringLiteral("Label8"), QStringLiteral("N° Colore Sfondo Opaco"));
    s.Label8->hide();
    return s;
}

} // namespace Controlli
