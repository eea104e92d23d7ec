#pragma once
// What the views of results show, against what the project now gives: the verification
// window's text against a run now, the state window's picture against a drawing now. Shared by
// the tests that drive the program and then look at its views.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/EseguiVerifica.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/PictureBox.h"
#include "ui/frmStatoProg.h"
#include "ui/frmVerifica.h"

namespace VisteMostrate {

// A verification text without its two timing lines.
inline QString SenzaTempi(const QString &testo)
{
    QStringList righe = testo.split(QLatin1Char('\n'));
    righe.removeIf([](const QString &r) { return r.startsWith(QStringLiteral("Solution ")); });
    return righe.join(QLatin1Char('\n'));
}

// A verification run into a box of its own, with no window to ask about.
class SoloBoxVerifica : public FinestreAssenti
{
public:
    RichTextBox box;
    RichTextBox *BoxVerifica() override { return &box; }
};

// What a verification run now on the project writes (empty when it refuses), the project left
// as it is.
inline QString VerificaOra()
{
    const ModOrvantoSL prima = Prog;
    SoloBoxVerifica finestre;
    {
        SostituzioneFinestre sostituzione(finestre);
        EseguiVerifica();
    }
    const bool eseguita = Prog.VerificaEseguita == 1;
    Prog = prima;
    return eseguita ? SenzaTempi(finestre.box.text()) : QString();
}

// The verification window's text, when it is open.
inline QString VerificaMostrata()
{
    frmVerifica *v = frmVerifica::istanza();
    return v ? SenzaTempi(v->box()->text()) : QString();
}

// Whether the state window shows what drawing it now from the project draws. The rubble
// stone of the wall is drawn at random each time: the pixels that differ between fresh
// drawings, and those beside them, are left out. The window is left drawn anew.
inline bool StatoComeOra(frmStatoProg &stato)
{
    const QImage mostrata = stato.Picture1->image().convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> fresche;
    for (int i = 0; i < 6; ++i) {
        stato.Dis_StatoProgetto();
        fresche.push_back(stato.Picture1->image().convertToFormat(QImage::Format_ARGB32));
        if (fresche.back().size() != mostrata.size())
            return false;
    }
    const int w = mostrata.width(), h = mostrata.height();
    std::vector<bool> casuale(size_t(w) * size_t(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const QImage &f : fresche)
                if (f.pixel(x, y) != fresche.front().pixel(x, y))
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                                casuale[size_t(y + dy) * size_t(w) + size_t(x + dx)] = true;
    int confrontati = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (casuale[size_t(y) * size_t(w) + size_t(x)])
                continue;
            ++confrontati;
            if (mostrata.pixel(x, y) != fresche.front().pixel(x, y))
                return false;
        }
    // Most of the picture is compared: the checklist and the detail but the stones.
    return confrontati > w * h / 2;
}

// The program has handled what the user did and waits for the next input; windows closed
// meanwhile are gone.
inline void InAttesa()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    QApplication::processEvents();
}

} // namespace VisteMostrate
