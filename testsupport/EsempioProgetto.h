#pragma once
// The example project of examples/, read as the program reads it. Header-only: only tests
// that link the core and define EXAMPLES_DIR include it.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"

namespace TestSupport {

// The example project; a file that does not open or does not read whole fails the test.
inline ModOrvantoSL EsempioProgetto()
{
    QFile file(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    ModOrvantoSL p;
    EXPECT_EQ(LeggiDatiProgetto(file, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    return p;
}

} // namespace TestSupport
