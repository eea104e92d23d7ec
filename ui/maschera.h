#pragma once
// The start-up screen ("Info su..."): program name, version, the reseller's logo and
// identity lines with a clickable web site and e-mail address, the user line and the
// current project line. A child window of the main window that closes itself a few
// seconds after it was loaded.

#include <QWidget>

#include "finestre/FinestraUnica.h"

class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QTimer;

class maschera : public QWidget, public FinestraUnica<maschera>
{
    Q_OBJECT
public:
    // How long the screen stays, in milliseconds.
    static constexpr int DurataPredefinitaMs = 4000;

    // Loads the screen if needed (texts set at that moment), shows it in the main
    // window and brings it to the front; a fresh load starts its closing timer, which
    // unloads the screen after `durataMs`.
    static void mostra(int durataMs = DurataPredefinitaMs);
    // Unloads the screen if it is loaded.
    static void unload();
    // isLoaded() and istanza() come from FinestraUnica.

    QLabel *nomeprog0, *nomeprog1, *lblDescription, *Versione;
    QLabel *Picture4, *Picture3, *Picture1;
    QLabel *datiriv1, *datiriv2, *datiriv3, *sitoriv, *EMailRiv;
    QLineEdit *Text1; // project line
    QTimer *Timer1;

    // The user line drawn on the window.
    QString lineaUtente() const { return m_utente; }
    // Places the screen near the middle of the main window's client area.
    void Form_Activate();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraUnica<maschera>;
    explicit maschera(QWidget *parent = nullptr);
    void Form_Load();
    void EMailRiv_Click();
    void sitoriv_Click();
    QMdiSubWindow *finestra() const;

    QString m_utente;
};
