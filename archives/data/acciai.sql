-- Archivio dei materiali distribuito con il programma.
-- Acciai da carpenteria laminati a caldo, resistenze per spessori t <= 40 mm.
-- Fyk, ftk, E, G in N/mm2; rok in daN/m3.

CREATE TABLE Acciaio (
  Numero INTEGER,
  sigla TEXT,
  Descrizione TEXT,
  Fyk REAL,
  ftk REAL,
  E REAL,
  G REAL,
  v REAL,
  alfa REAL,
  rok REAL
);

INSERT INTO Acciaio VALUES (1, 'S235', 'Acciaio S235 - laminato a caldo, t <= 40 mm', 235, 360, 210000, 80769, 0.3, 1.2E-5, 7850);
INSERT INTO Acciaio VALUES (2, 'S275', 'Acciaio S275 - laminato a caldo, t <= 40 mm', 275, 430, 210000, 80769, 0.3, 1.2E-5, 7850);
INSERT INTO Acciaio VALUES (3, 'S355', 'Acciaio S355 - laminato a caldo, t <= 40 mm', 355, 510, 210000, 80769, 0.3, 1.2E-5, 7850);
INSERT INTO Acciaio VALUES (4, 'S420', 'Acciaio S420 - laminato a caldo, t <= 40 mm', 420, 520, 210000, 80769, 0.3, 1.2E-5, 7850);
INSERT INTO Acciaio VALUES (5, 'S460', 'Acciaio S460 - laminato a caldo, t <= 40 mm', 460, 540, 210000, 80769, 0.3, 1.2E-5, 7850);
