#pragma once
// The object list of a page: the commands a user can pick from the preview's panel, each
// with the place it has in the page.

#include <QList>
#include <QString>

class ClsPagina;

struct RigaListaOggetti
{
    qsizetype indice = 0; // position of the command in the page, from 0
    QString oggetto;      // kind name, without surrounding blanks
    QString specifica;    // command string, without surrounding blanks
    QString stato;        // selection state ("Selezionato"), without surrounding blanks
};

// The listed commands of `pagina` in page order: every command but the page breaks
// ("New Page") and those whose string contains "Copyright" (case-sensitive).
QList<RigaListaOggetti> ElencoOggettiPagina(const ClsPagina &pagina);
