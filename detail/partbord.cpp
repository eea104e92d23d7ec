/*
 * Builds the edge-detail dialog as one grid: labels in the first column, the two lists, seven
 * check boxes and twelve fields beside them, and the preview box spanning a third column. Each
 * change to a list, box or field ends in dispicture. Some changes go through handlers that first
 * enable, disable or clear the controls that depend on them, and Text7 redraws only when it holds
 * a positive number. The dialog is a single instance reached through instance() and removed by
 * unload(), so the controls keep their state between uses. dispicture counts its calls in
 * m_disegni and clears the picture.
 */
#include "partbord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

partbord &partbord::instance()
{
    // The callback does nothing with the window it receives.
    return *caricaCon([](partbord *) {});
}

void partbord::unload()
{
    // Deleting a null pointer does nothing in C++, so a null from istanza() needs no check here.
    delete istanza();
}

partbord::partbord(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("partbord"));
    setWindowTitle(QStringLiteral("Particolare costruttivo di Bordo"));
    auto *grid = new QGridLayout(this);

    auto combo = [&](const char *name, const QString &label, const QStringList &items, int row) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        // Starts with no entry selected, the same -1 that OpzioniPartBord uses for an empty list.
        c->setCurrentIndex(-1);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(c, row, 1);
        return c;
    };
    Combo1 = combo("Combo1", QStringLiteral("Tipologia muro:"),
                   {QStringLiteral("Non disegnare"), QStringLiteral("Vuoto"), QStringLiteral("Mattoni"),
                    QStringLiteral("Blocchi"), QStringLiteral("Forati"), QStringLiteral("Pietrame"),
                    QStringLiteral("Linee con cordolo"), QStringLiteral("Linee senza cordolo")},
                   0);
    Combo2 = combo("Combo2", QStringLiteral("Tipo profilo:"),
                   {QStringLiteral("IPN - Profili IPN Serie Normale"),
                    QStringLiteral("IPE - Profili IPEad Ali Parallele"),
                    QStringLiteral("HE  - Profili HE ad ali larghe parallele"),
                    QStringLiteral("2U  - Profili ad U Accoppiati"),
                    QStringLiteral("2LU - Profili ad L ali uguali accoppiati"),
                    QStringLiteral("2LV - Profili ad L ali disuguali accoppiati"),
                    QStringLiteral("T     - Profili a T Capovolta"), QStringLiteral("Profilo generico")},
                   1);

    auto check = [&](const char *name, const QString &caption, int row) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        // Each check box spans both the label column and the field column.
        grid->addWidget(c, row, 0, 1, 2);
        return c;
    };
    Check1 = check("Check1", QStringLiteral("Disegna Grondaia"), 2);
    Check2 = check("Check2", QStringLiteral("Disegna Pensilina cm."), 3);
    Check3 = check("Check3", QStringLiteral("Disegna Intonaco interno"), 4);
    Check4 = check("Check4", QStringLiteral("Disegna Intonaco esterno"), 5);
    Check5 = check("Check5", QStringLiteral("Legenda Materiali e dimensioni"), 6);
    Check6 = check("Check6", QStringLiteral("Disegna Impermeabilizzante"), 7);
    Check7 = check("Check7", QStringLiteral("Disegna Tegole"), 8);

    QLineEdit **texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6,
                           &Text7, &Text8, &Text9, &Text10, &Text11, &Text12};
    const QString labels[] = {QStringLiteral("Inclinazione solaio (gradi)"), QStringLiteral("Altezza profilo H (mm)"),
                              QStringLiteral("Base profilo B (mm)"), QStringLiteral("Interasse (cm)"),
                              QStringLiteral("Spessore ali (mm)"), QStringLiteral("Spessore anima (mm)"),
                              QStringLiteral("Base grondaia (cm)"), QStringLiteral("Altezza grondaia (cm)"),
                              QStringLiteral("Lunghezza pensilina (cm)"), QStringLiteral("Base muro (cm)"),
                              QStringLiteral("Altezza cordolo (cm)"), QStringLiteral("Spessore tavelloni (cm)")};
    // The fields fill rows 9 to 20, right under the check boxes in rows 2 to 8: Text1 lands in row
    // 9 and Text12 in row 20.
    for (int i = 0; i < 12; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        grid->addWidget(new QLabel(labels[i], this), 9 + i, 0);
        grid->addWidget(t, 9 + i, 1);
        *texts[i] = t;
    }
    // These texts are set before any signal is connected, so they trigger no redraw and m_disegni
    // is still 0 after construction.
    Text5->setText(QStringLiteral("10"));
    Text6->setText(QStringLiteral("10"));

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(200, 200);
    // Spans rows 0 to 20, the full height of the lists, boxes and fields.
    grid->addWidget(Picture1, 0, 2, 21, 1);

    // The start state follows the handlers' rules: with no wall selected the plaster boxes are
    // off, and with the gutter and canopy boxes unchecked their size fields are off.
    Check3->setEnabled(false);
    Check4->setEnabled(false);
    Text7->setEnabled(false);
    Text8->setEnabled(false);
    Text9->setEnabled(false);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &partbord::Combo1_Click);
    // currentIndexChanged carries the index, but dispicture takes no argument; Qt drops the extra
    // argument.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &partbord::dispicture);
    connect(Check1, &QCheckBox::stateChanged, this, &partbord::Check1_Click);
    connect(Check2, &QCheckBox::stateChanged, this, &partbord::Check2_Click);
    for (QCheckBox *c : {Check3, Check4, Check5, Check6, Check7})
        connect(c, &QCheckBox::stateChanged, this, &partbord::dispicture);
    for (QLineEdit *t : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10, Text11, Text12})
        connect(t, &QLineEdit::textChanged, this, &partbord::dispicture);
    // Text7 is left out of the list above so that its text is checked before any redraw.
    connect(Text7, &QLineEdit::textChanged, this, &partbord::Text7_Change);
}

void partbord::Combo1_Click()
{
    // Both -1 and 0 ("Non disegnare") count as no wall, the same rule ApplicaTipoMuro keeps on the
    // option values.
    const bool muro = Combo1->currentIndex() >= 1;
    Check3->setEnabled(muro);
    Check4->setEnabled(muro);
    if (!muro) {
        // Unchecking a checked box emits stateChanged, which redraws. Switching to no wall with
        // both plaster boxes on therefore draws three times, counting the call below.
        Check3->setChecked(false);
        Check4->setChecked(false);
    }
    dispicture();
}

void partbord::Check1_Click()
{
    // The picture is redrawn before the size fields follow the box; enabling the fields does not
    // redraw.
    dispicture();
    Text7->setEnabled(Check1->isChecked());
    Text8->setEnabled(Check1->isChecked());
}

void partbord::Check2_Click()
{
    dispicture();
    Text9->setEnabled(Check2->isChecked());
}

void partbord::Text7_Change()
{
    // Text that gives no number, or a number of 0 or less such as "0" or "-5", beeps, shows the
    // message and skips the redraw. The text stays as typed.
    const auto v = Regionale::ToNumber(Text7->text());
    if (!v || *v <= 0) {
        Beep();
        MsgBox(QStringLiteral("Inserire Base Grondaia maggiore di zero"));
        return;
    }
    dispicture();
}

void partbord::dispicture()
{
    // The detail drawing comes with the edge-detail window's own work; until then the
    // preview is a blank sheet of the box's size.
    ++m_disegni;
    Picture1->clear();
}
