// The preview window's menu bar: the template, view, insert, edit and settings menus, and the
// commands shown but not available until the designer takes them up.
#include "frmStampa.h"

#include "clsModStampa.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// Builds the menus in menu-bar order and disables the unavailable commands last, because that step
// needs the submenus returned here and every entry already collected into m_nonDisponibili.
void frmStampa::CreaMenu()
{
    CreaMenuModello();
    CreaMenuVisualizza();
    QMenu *disegno = CreaMenuInserisci();
    QMenu *impo = CreaMenuEdita();
    CreaMenuImpostazioni();

    // A second exit: this action sits directly on the menu bar, beside the "Esci" entry inside the
    // template menu, and both close the window.
    QAction *esci = menuBar()->addAction(QStringLiteral("E&sci"));
    esci->setObjectName(QStringLiteral("mnuEsci"));
    connect(esci, &QAction::triggered, this, &QWidget::close);

    SegnaNonDisponibili(disegno, impo);
}

void frmStampa::CreaMenuModello()
{
    mnuModello = menuBar()->addMenu(QStringLiteral("&Modello"));
    mnuModello->setObjectName(QStringLiteral("mnuModello"));
    // Each "-" becomes a separator, and separators still use up a position in the numbering. That
    // makes "Imposta Stampante" opfile_7 and "Esci" opfile_13, so inserting an entry renames every
    // later one.
    const QStringList voci = {QStringLiteral("Nuovo"),
                              QStringLiteral("Apri"),
                              QStringLiteral("Salva"),
                              QStringLiteral("Salva con Nome"),
                              QStringLiteral("Chiudi"),
                              QStringLiteral("-"),
                              QStringLiteral("Imposta Stampante"),
                              QStringLiteral("Stampa"),
                              QStringLiteral("Aggiungi Pagina"),
                              QStringLiteral("Rimuovi Pagina"),
                              QStringLiteral("Crea DXF"),
                              QStringLiteral("-"),
                              QStringLiteral("Esci")};
    for (int i = 0; i < voci.size(); ++i) {
        QAction *a = voci.at(i) == QLatin1String("-") ? mnuModello->addSeparator() : mnuModello->addAction(voci.at(i));
        a->setObjectName(QStringLiteral("opfile_%1").arg(i + 1));
        const QString &t = voci.at(i);
        if (t == QLatin1String("Imposta Stampante")) {
            connect(a, &QAction::triggered, this, &frmStampa::GestImpostaPrinter);
            // The m_pagineMenu slots do not follow menu order: 0 is print, 1 is add page, 2 is
            // remove page and 3 is printer setup.
            m_pagineMenu[3] = a;
        } else if (t == QLatin1String("Stampa")) {
            // Prints from page 1 through the preview's page count. With no m_cls, the range is 1
            // to 0.
            connect(a, &QAction::triggered, this, [this] { StampaTutto(1, m_cls ? m_cls->PagineTotAnteprima() : 0); });
            m_pagineMenu[0] = a;
        } else if (t == QLatin1String("Aggiungi Pagina")) {
            connect(a, &QAction::triggered, this, &frmStampa::AggiungiNuovaPagina);
            m_pagineMenu[1] = a;
        } else if (t == QLatin1String("Rimuovi Pagina")) {
            connect(a, &QAction::triggered, this, &frmStampa::EliminaPagina);
            m_pagineMenu[2] = a;
        } else if (t == QLatin1String("Crea DXF")) {
            connect(a, &QAction::triggered, this, &frmStampa::EsportaDXF);
        } else if (t == QLatin1String("Esci")) {
            connect(a, &QAction::triggered, this, &QWidget::close);
        } else if (t != QLatin1String("-")) {
            m_nonDisponibili.insert(a); // file commands
        }
    }
}

void frmStampa::CreaMenuVisualizza()
{
    mnuVisualizza = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    mnuVisualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    // Makes a checkable entry bound to an int flag. Toggling it writes 1 or 0 to the flag and
    // calls LayOut at once, so the strip appears or vanishes without a resize. The lambda keeps
    // only the pointer, so the flag must be a field that lives as long as the action.
    const auto interruttore = [this](const QString &nome, const QString &testo, int *flag) {
        QAction *a = VoceMenu(mnuVisualizza, nome, testo);
        a->setCheckable(true);
        // The checked state is set before the toggled connection exists, so building the menu
        // never triggers LayOut.
        a->setChecked(*flag != 0);
        connect(a, &QAction::toggled, this, [this, flag](bool on) {
            *flag = on ? 1 : 0;
            LayOut();
        });
        return a;
    };
    mnuBarraStrumenti =
        interruttore(QStringLiteral("mnuBarraStrumenti"), QStringLiteral("Barra strumenti"), &m_barraStrumentiAttiva);
    mnuCoordinate =
        interruttore(QStringLiteral("mnuCoordinate"), QStringLiteral("Coordinate cursore"), &m_barraCoordinateAttiva);
    mnuRigaComandi =
        interruttore(QStringLiteral("mnuRigaComandi"), QStringLiteral("Riga Comandi"), &m_barraComandiAttiva);
    mnuRighelli = interruttore(QStringLiteral("mnuRighelli"), QStringLiteral("Righelli"), &m_righelliAttivi);
    // Checkable but disabled and not connected, so this entry never changes m_dbOggettiAttivo.
    mnuDBoggetti = VoceMenu(mnuVisualizza, QStringLiteral("mnuDBoggetti"), QStringLiteral("DataBase Oggetti"));
    mnuDBoggetti->setCheckable(true);
    mnuDBoggetti->setEnabled(false);
}

// Returns the sub-menu of the drawing objects.
QMenu *frmStampa::CreaMenuInserisci()
{
    mnuInserisci = menuBar()->addMenu(QStringLiteral("&Inserisci"));
    mnuInserisci->setObjectName(QStringLiteral("mnuInserisci"));
    QMenu *disegno = mnuInserisci->addMenu(QStringLiteral("Oggetto Disegno"));
    disegno->setObjectName(QStringLiteral("mnuOggettoDisegno"));
    // Object names follow list order, from mnuInserisciOggetto_1 for Linea to
    // mnuInserisciOggetto_9 for Immagine.
    int i = 1;
    for (const char *k :
         {"Linea", "Cerchio", "Arco", "Testo", "Testo Esteso", "Polilinea", "Superficie", "Rettangolo", "Immagine"})
        VoceMenu(disegno, QStringLiteral("mnuInserisciOggetto_%1").arg(i++), QString::fromUtf8(k));
    VoceMenu(mnuInserisci, QStringLiteral("mnuOggettoModello"), QStringLiteral("Oggetto Modello"));
    return disegno;
}

// Returns the sub-menu of the selection modes.
QMenu *frmStampa::CreaMenuEdita()
{
    mnuEdita = menuBar()->addMenu(QStringLiteral("&Edita"));
    mnuEdita->setObjectName(QStringLiteral("mnuEdita"));
    QMenu *impo = mnuEdita->addMenu(QStringLiteral("Imposta Selezione"));
    impo->setObjectName(QStringLiteral("Edita_1"));
    int i = 1;
    for (const char *k : {"Seleziona Oggetto", "Seleziona Finestra", "Seleziona Intersezione", "Seleziona Tutto"}) {
        QAction *a = VoceMenu(impo, QStringLiteral("impo_%1").arg(i), QString::fromUtf8(k));
        a->setCheckable(true);
        // Only the third mode, "Seleziona Intersezione" (impo_3), starts checked.
        a->setChecked(i == 3);
        ++i;
    }
    mnuEdita->addSeparator()->setObjectName(QStringLiteral("Edita_2"));
    // Numbering restarts at 3 because Edita_1 is the submenu and Edita_2 the separator. The
    // commands become Edita_3 to Edita_10, followed by separator Edita_11 and "Compila Moduli" as
    // Edita_12.
    i = 3;
    for (const char *k :
         {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira", "Proprietà Oggetto", "Distanza-Angolo"})
        VoceMenu(mnuEdita, QStringLiteral("Edita_%1").arg(i++), QString::fromUtf8(k));
    mnuEdita->addSeparator()->setObjectName(QStringLiteral("Edita_11"));
    VoceMenu(mnuEdita, QStringLiteral("Edita_12"), QStringLiteral("Compila Moduli"))->setCheckable(true);
    return impo;
}

void frmStampa::CreaMenuImpostazioni()
{
    mnuImpostazioni = menuBar()->addMenu(QStringLiteral("Im&postazioni"));
    mnuImpostazioni->setObjectName(QStringLiteral("mnuImpostazioni"));
    const QStringList aiuti = {QStringLiteral("Step"), QStringLiteral("Griglia"), QStringLiteral("Orto"),
                               QStringLiteral("Mostra Bordo Testo")};
    // Matched to aiuti by index: F6 is Step, F7 Griglia and F8 Orto, and the empty sequence leaves
    // "Mostra Bordo Testo" with no key.
    const QList<QKeySequence> tasti = {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, QKeySequence()};
    for (int k = 0; k < aiuti.size(); ++k) {
        QAction *a = VoceMenu(mnuImpostazioni, QStringLiteral("aiutdis_%1").arg(k + 1), aiuti.at(k));
        a->setCheckable(true);
        a->setShortcut(tasti.at(k));
        // "Mostra Bordo Testo" is created checked but hidden, so its state exists without being
        // shown.
        if (k == 3) {
            a->setChecked(true);
            a->setVisible(false);
        }
        // All four aids join the unavailable set, so their shortcuts exist but stay inert while
        // the actions are disabled.
        m_nonDisponibili.insert(a);
    }
    m_nonDisponibili.insert(
        VoceMenu(mnuImpostazioni, QStringLiteral("mnuPassoGridStep"), QStringLiteral("Passo Grid/Step")));
    mnuImpostazioni->addSeparator();
    QMenu *caratt = mnuImpostazioni->addMenu(QStringLiteral("Caratteristiche Generali Oggetti"));
    caratt->setObjectName(QStringLiteral("mnuCaratteristicheGenerali"));
    // The default styles go into the template's file: a dialog that changed them marks it.
    // ---- line and dimension-line defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoLinee"), QStringLiteral("Linee, Polilinee, Archi")),
            &QAction::triggered, this, [this] { SegnaSeCambia([this] { mnuTipoLinee_Click(); }); });
    // ---- end of line defaults ----
    // ---- surface defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoSup"), QStringLiteral("Superfici, Rettangoli, Cerchi")),
            &QAction::triggered, this, [this] { SegnaSeCambia([this] { mnuTipoSup_Click(); }); });
    // ---- end of surface defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoTesto"), QStringLiteral("Testo")), &QAction::triggered, this,
            [this] { SegnaSeCambia([this] { mnuTipoTesto_Click(); }); });
    // ---- dimension-line defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoQuote"), QStringLiteral("Quote")), &QAction::triggered, this,
            [this] { SegnaSeCambia([this] { mnuTipoQuote_Click(); }); });
    // ---- end of dimension-line defaults ----
    caratt->addSeparator();
    // Like the four style entries above, the text-box dialog runs inside SegnaSeCambia.
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoCaselleTesto"), QStringLiteral("Caselle di Testo")),
            &QAction::triggered, this, [this] { SegnaSeCambia([this] { mnuTipoCaselleTesto_Click(); }); });
}

// Commands whose work belongs to the designer, the file commands, form
// filling and the object panel: shown, but not yet available.
void frmStampa::SegnaNonDisponibili(QMenu *disegno, QMenu *impo)
{
    // Toolbar buttons are looked up by an object name equal to the caption. A name not found
    // yields nullptr, which is dropped further down.
    for (const char *k : {"Nuovo", "Apri", "Salva", "Salva con Nome", "Chiudi"})
        m_nonDisponibili.insert(Toolbar1[1]->findChild<QAction *>(QString::fromUtf8(k)));
    // Every action of the second and third bars of Toolbar1 is disabled.
    for (int t = 2; t <= 3; ++t)
        for (QAction *a : Toolbar1[t]->actions())
            m_nonDisponibili.insert(a);
    for (QAction *a : Toolbar3->actions())
        m_nonDisponibili.insert(a);
    for (QAction *a : disegno->actions())
        m_nonDisponibili.insert(a);
    // Azione looks the entry up by the object name given in CreaMenuInserisci.
    m_nonDisponibili.insert(Azione(QStringLiteral("mnuOggettoModello")));
    for (QAction *a : impo->actions())
        m_nonDisponibili.insert(a);
    // Skips separators and the action carrying the "Imposta Selezione" submenu. The submenu still
    // opens, but its own items were already disabled through impo just above.
    for (QAction *a : mnuEdita->actions())
        if (!a->isSeparator() && !a->menu())
            m_nonDisponibili.insert(a);
    // Removes any null that a failed lookup put in the set, before the loop below calls through
    // each pointer.
    m_nonDisponibili.remove(nullptr);
    // std::as_const keeps the range-for from detaching the Qt container while it iterates.
    for (QAction *a : std::as_const(m_nonDisponibili))
        a->setEnabled(false);
}
