#pragma once
// What a user does in the main window and its input windows, for the tests that drive them:
// a command of the menus and bars by its action's name, a text typed over a box's text.

#include <QAction>
#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

#include "ui/frmMain.h"

namespace ComandiUtente {

inline void Comando(frmMain &w, const char *azione)
{
    QAction *a = w.azione(QLatin1String(azione));
    ASSERT_NE(a, nullptr) << azione;
    a->trigger();
}

inline void Digita(QWidget *finestra, const char *casella, const QString &testo)
{
    auto *box = finestra->findChild<QLineEdit *>(QLatin1String(casella));
    ASSERT_NE(box, nullptr) << casella;
    box->selectAll();
    QTest::keyClicks(box, testo);
}

// The name of a table's row as a test's name: its letters and digits.
inline std::string NomeDiRiga(const std::string &nome)
{
    std::string n;
    for (const char c : nome)
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += c;
    return n;
}

} // namespace ComandiUtente
