#pragma once

// The program's icon: a wooden crate drawn from our own 20 x 20 pixel pattern, enlarged pixel
// for pixel into every size the desktop asks for.

#include <QIcon>
#include <QImage>
#include <QList>

// The sizes, in pixels square, that the icon carries.
QList<int> TamanhosIconeKaxo();

// The icon at one size, 32 bits per pixel with transparency around the crate.
QImage CriarImagemIconeKaxo(int ALado);

// Every size of TamanhosIconeKaxo in one icon, for the application and its windows.
QIcon CriarIconeKaxo();

// Begins drawing the images of every size on a thread of their own, for the next
// CriarIconeKaxo to take; it needs no application. The window's thread then only hands them to
// the window system.
void AnteciparIconeKaxo();
