// Small control and shell routines of the library's windows: combo-box searches, selecting
// a box's text and opening files with the system's programs.
#include "ModuloDLLModelliStampa.h"

#include "clsModStampaImpl.h"

#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/ShellOpen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

void SelezionaTesto(QLineEdit &box)
{
    if (box.isVisible() && box.isEnabled())
        box.setFocus(Qt::OtherFocusReason);
    box.setSelection(0, int(box.text().size()));
}

bool CercaInCombo(const QString &testo, QComboBox &combo)
{
    const int n = combo.count();
    int trovato = -1;
    for (int k = 1; k <= n && trovato < 0; ++k) {
        const int i = k % n;
        if (combo.itemText(i).startsWith(testo, Qt::CaseInsensitive))
            trovato = i;
    }
    combo.setCurrentIndex(trovato);
    return combo.currentIndex() >= 0;
}

void ApriFile(const QString &percorso)
{
    CursoreAttesa attesa;
    QCoreApplication::processEvents();
    const bool indirizzo = percorso.left(4) == QLatin1String("http") || percorso.left(6) == QLatin1String("mailto");
    if (!indirizzo && !QFileInfo(percorso).isFile()) {
        Beep();
        MsgBox(QStringLiteral("Il file specificato non esiste nell'Archivio Server."), Pulsanti::Ok, Icona::Nessuna,
               TitoloLibreria);
        return;
    }
    const QUrl url = indirizzo ? QUrl(percorso) : QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath());
    // A failure is told whenever it comes, the opener being watched for as long as it runs.
    ApriAvvisando(url, url.isLocalFile() ? url.toLocalFile() : percorso, false, TitoloLibreria);
}
