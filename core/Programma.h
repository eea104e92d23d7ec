#pragma once
// Names the program goes by.

#include <QString>

// The program's title: the application name of the settings store and of the update query.
inline const QString TitoloProgramma = QStringLiteral("Orvanto");
// The product name of the version information, from which the main window's title is built.
inline const QString NomeProdotto = QStringLiteral("Orvanto (Stati Limite)");
// Caption of the main window before its first timer tick.
inline const QString TitoloFinestraIniziale = QStringLiteral("[Velk] - Orvanto - Stati Limite");

// The program's own version (major.minor.revision); the project file's first record and
// the main window's title carry major and minor.
inline constexpr int VersioneMaggiore = 2018;
inline constexpr int VersioneMinore = 1;
inline constexpr int VersioneRevisione = 0;
