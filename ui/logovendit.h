#pragma once
// The branding data: the reseller's identity texts (by default the software house's
// own), the two logo pictures and the option that shows both logos. The window is
// never shown; it only carries the data, created hidden on first use and unloaded at
// shut-down.

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include "finestre/FinestraUnica.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class logovendit : public QWidget, public FinestraUnica<logovendit>
{
    Q_OBJECT
public:
    // The one window, created hidden on first use.
    static logovendit &instance();
    static void unload();
    // isLoaded() comes from FinestraUnica.

    QLineEdit *Text1;  // full company name of the reseller
    QLineEdit *Text2;  // street address
    QLineEdit *Text3;  // postcode and town
    QLineEdit *Text4;  // telephone number
    QLineEdit *Text5;  // fax number
    QLineEdit *Text6;  // short company name
    QLineEdit *Text7;  // e-mail address
    QLineEdit *Text8;  // web-site address
    QLabel *logo1;     // the software house's logo
    QLabel *logoRiv;   // the reseller's logo
    QCheckBox *Check1; // "Mostra entrambi i Logo nel form di Avvio"

    // The logo pictures as pictures (empty when a label holds none).
    QPixmap immagineLogo1() const;
    QPixmap immagineLogoRiv() const;

private:
    friend class FinestraUnica<logovendit>;
    explicit logovendit(QWidget *parent = nullptr);
    void Form_Load() {}
};

// The software house's mark drawn at the given size in pixels: a steel I-section and the
// program's name on a light ground.
// Pixel height of the name under the drawn logo of the given size in pixels.
int AltezzaNomeLogo(QFont f, const QString &nome, double larghezza, double altezza);
QPixmap DisegnaLogoSoftwareHouse(int larghezza, int altezza);
