// quadrel-host [--pdf OUT.pdf] [FILE]
// Creates the print class and opens the template or document FILE, or records the
// demonstration document when none is given; the preview window shows it. With --pdf
// prints it to OUT.pdf and exits without opening a window.

#include "AvvioOspite.h"
#include "DispatchComandi.h"
#include "DocumentoDimostrativo.h"
#include "TipiModelloOspite.h"
#include "FinestraAnteprima.h"
#include "clsModStampa.h"
#include "frmStampa.h"

#include "platform/SalvataggioSicuro.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/TraduzioniQt.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The command line is read before the application starts, so that the usage and its
    // errors need no display.
    QStringList argomenti;
    for (int i = 1; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    const ArgomentiOspite arg = LeggiArgomentiOspite(argomenti);
    if (arg.aiuto) {
        QTextStream(stdout) << UsoOspite();
        return 0;
    }
    if (!arg.errore.isEmpty()) {
        QTextStream(stderr) << arg.errore << "\n\n" << UsoOspite();
        return 1;
    }
    const bool suFile = !arg.pdf.isEmpty();

    // Printing to a file needs no screen: without one, run on the offscreen platform.
    if (suFile && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (suFile) {
        // Without windows every reason is said in Italian on the error stream; Qt's own note on a
        // painter that could not begin would repeat one of them in English.
        static QtMessageHandler precedente = nullptr;
        precedente = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &dove, const QString &testo) {
            if (testo.startsWith(QLatin1String("QPainter::begin")))
                return;
            if (precedente)
                precedente(tipo, dove, testo);
        });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(NomeOspite);
    // Not the other program's folder.
    if (const QString motivo = ImpostaArchivioOspite(FileImpostazioniOspite()); !motivo.isEmpty())
        QTextStream(stderr) << motivo << "\n";
    CaricaTraduzioniQt(); // the standard dialogs and buttons in Italian, as the library's own texts

    QTextStream err(stderr);
    RegistraImmaginiProdotto(); // the host draws its products' pictures
    RegistraValoriOspite();     // and fills its documents' fields
    // Without a window the library's messages go to the error stream.
    QtPrompts finestre;
    PromptsConNomeOspite prompts(finestre);
    PromptsSuFlusso messaggi(err);
    Prompts::setInstance(suFile ? static_cast<Prompts *>(&messaggi) : &prompts);
    if (!suFile) {
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    }

    try {
        clsModStampa cls;
        if (arg.file.isEmpty()) {
            RegistraDocumentoDimostrativo(cls); // ending it shows the preview, unless printing to a file
        } else {
            const QString &file = arg.file;
            if (const QString motivo = MotivoFileNonLeggibile(file); !motivo.isEmpty()) {
                err << "File non letto: " << motivo << "\n";
                return 1;
            }
            cls.NomeSoftware(QStringLiteral("quadrel-host"));
            cls.TipoDocumento(TipoDocumentoDelFile(file));
            if (!cls.ApriDocumento(file)) {
                // The reader has said why, above.
                err << "File non letto: " << file << "\n";
                return 1;
            }
            RegistraTipiModelloOspite(cls);
            if (!suFile)
                cls.AvviaCreaModuli(); // the window on the file just read
        }
        if (!suFile)
            return 0; // the preview has been shown and closed
        const auto nonRiuscita = [&](const QString &motivo) {
            err << "Stampa non riuscita: " << motivo << "\n";
            return 1;
        };
        if (const QString motivo = MotivoPdfNonScrivibile(arg.pdf); !motivo.isEmpty())
            return nonRiuscita(motivo);
        // What the folder's look does not tell (a read-only disk, a full one, a system folder
        // even root cannot write in) the system says when the file is tried.
        if (QString motivo; !FileScrivibile(arg.pdf, &motivo))
            return nonRiuscita(QStringLiteral("\"%1\": %2").arg(arg.pdf, motivo));
        if (cls.PagineTotAnteprima() < 1)
            return nonRiuscita(QStringLiteral("il documento non ha pagine."));
        auto *stampante = dynamic_cast<QPrinter *>(cls.OutputStampa());
        if (!stampante)
            return nonRiuscita(QStringLiteral("nessuna stampante su file disponibile."));
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(arg.pdf);
        // The file is written whole or not at all: an old file of that name stays as it was.
        if (QString motivo; !StampaPagine(cls, 1, cls.PagineTotAnteprima(), &motivo) || QFileInfo(arg.pdf).size() <= 0)
            return nonRiuscita(motivo.isEmpty() ? QStringLiteral("il file \"%1\" non è stato scritto.").arg(arg.pdf)
                                                : motivo);
        if (messaggi.avvisi() > 0) {
            err << "Stampa incompleta: il file \"" << arg.pdf << "\" è stato scritto, ma "
                << (messaggi.avvisi() == 1 ? QStringLiteral("l'avviso sopra dice") : QStringLiteral("gli avvisi sopra dicono"))
                << " che cosa può mancare.\n";
            return 2;
        }
    } catch (const ErroreQuadrel &e) {
        err << "Errore " << e.numero() << ": " << e.descrizione() << "\n";
        return 1;
    }
    return 0;
}
