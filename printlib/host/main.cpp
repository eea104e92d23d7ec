// quadrel-host [--pdf OUT.pdf] [FILE]
// Creates the print class and opens the template or document FILE, or records the
// demonstration document when none is given; the preview window shows it. With --pdf
// prints it to OUT.pdf and exits without opening a window.

#include "DispatchComandi.h"
#include "DocumentoDimostrativo.h"
#include "TipiModelloOspite.h"
#include "FinestraAnteprima.h"
#include "clsModStampa.h"
#include "frmStampa.h"

#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/TraduzioniQt.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <QCommandLineParser>
#include <QPrinter>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Printing to a file needs no screen: without one, run on the offscreen platform.
    const bool suFile = std::any_of(argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, "--pdf") == 0; });
    if (suFile && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quadrel-host"));
    CaricaTraduzioniQt(); // the standard dialogs and buttons in Italian, as the library's own texts

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prova della libreria di stampa Quadrel."));
    parser.addHelpOption();
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Stampa il documento nel file PDF indicato."),
                                 QStringLiteral("OUT.pdf"));
    parser.addOption(pdf);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Modello o documento da aprire."));
    parser.process(app);

    QTextStream err(stderr);
    // Without a window the library's messages go to the error stream.
    QtPrompts prompts;
    if (!parser.isSet(pdf)) {
        Prompts::setInstance(&prompts);
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    }

    try {
        clsModStampa cls;
        if (parser.positionalArguments().isEmpty()) {
            RegistraDocumentoDimostrativo(cls); // ending it shows the preview, unless printing to a file
        } else {
            const QString file = parser.positionalArguments().first();
            cls.NomeSoftware(QStringLiteral("quadrel-host"));
            const bool modello = file.endsWith(QLatin1String(".qtz"), Qt::CaseInsensitive);
            cls.TipoDocumento(modello ? QStringLiteral("Modello") : QStringLiteral("Documento"));
            if (!cls.ApriDocumento(file)) {
                err << "File non letto: " << file << "\n";
                return 1;
            }
            RegistraTipiModelloOspite(cls);
            if (!parser.isSet(pdf))
                cls.AvviaCreaModuli(); // the window on the file just read
        }
        if (!parser.isSet(pdf))
            return 0; // the preview has been shown and closed
        auto *stampante = dynamic_cast<QPrinter *>(cls.OutputStampa());
        if (!stampante)
            return 1;
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(parser.value(pdf));
        if (!StampaPagine(cls, 1, cls.PagineTotAnteprima())) {
            err << "Stampa non riuscita: " << parser.value(pdf) << "\n";
            return 1;
        }
    } catch (const ErroreQuadrel &e) {
        err << "Errore " << e.numero() << ": " << e.descrizione() << "\n";
        return 1;
    }
    return 0;
}
