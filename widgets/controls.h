#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// Windows are laid out from tables in twips, 1440 to the inch and 15 to a
// logical pixel, measured from the top-left corner of the client area.
namespace tarivo {

class PictureLabel;

constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }
QRect twipsRect(int left, int top, int width, int height);

struct LabelLook {
    QFont font;
    QColor text; // invalid: the window-text colour
    QColor background; // invalid: transparent, the window's picture shows through
    bool boxed = false; // thin sunken border around an opaque background
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = true; // fixed-size labels wrap at blanks within their width
    bool autoSize = false; // the label takes the size of its text
    double lineStepEms = 0; // wrapped lines this far apart, in ems; 0: the font's own spacing
};

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                 const LabelLook &look);

// Sets a one-line caption a hair tighter where the face standing in for the
// window's font runs it a few pixels wider than its box: the caption keeps
// its size and its last letter. Captions that fit are left as they are.
// `spare`: pixels to keep free at the end, for a printer that sets the
// letters a little wider than the screen.
void tightenToFit(QLabel *label, int spare = 0);

// A one-pixel line from point to point (horizontal or vertical), in twips.
QFrame *addLine(QWidget *parent, const QString &name, QPoint from, QPoint to, const QColor &colour);

// A picture compiled into the program, by its resource path, drawn unscaled
// from the box's top-left corner and clipped at its edges, at the ratio of the
// screen it is painted on (screenpicture.h).
QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resourcePath);
// The same for a picture box made by the caller, already in its window.
void placePicture(PictureLabel *box, const QString &name, const QRect &geometry);

} // namespace tarivo
