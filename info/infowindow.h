#pragma once

#include "screenpicture.h"
#include "uifont.h"

#include <QColor>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <span>

namespace tarivo {

// The texts' colours over the information windows' blue backgrounds.
constexpr QRgb infoTextWhite = qRgb(255, 255, 255);
constexpr QRgb infoTextGreen = qRgb(128, 255, 128);

// Task-bar windows have minimize and close boxes; tool windows stay off the
// task bar and have a close box only. Both can be resized.
enum class WindowFrame { TaskBar, Tool };

// One transparent label, placed in twips from the top-left of the client area.
struct InfoLabelRow {
    QStringView name;
    int left, top, width, height;
    Face face;
    double points;
    bool bold;
    QRgb colour;
    Qt::Alignment alignment;
    QStringView text; // shown as it stands, blanks included
    QStringView storedTextName = {}; // if set, the text comes from ":/texts/<name>" instead
};

// A text button that hides its window ("U redu").
struct InfoButtonRow {
    QStringView name;
    int left, top, width, height;
    QStringView text;
};

struct InfoWindowPlan {
    QStringView name;
    QStringView caption;
    int clientWidth, clientHeight; // twips
    WindowFrame frame;
    QStringView background; // resource path of the picture
    std::span<const InfoLabelRow> labels;
    std::span<const InfoButtonRow> hideButtons = {};
    double lineStepEms = 0; // wrapped lines' step in ems; 0: the font's own spacing
};

// A top-level window with fixed texts over an unscaled background picture.
// It deletes itself when the user closes it.
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    // With an owner the window is its transient: the desktop keeps it above
    // the owner and with it.
    explicit InfoWindow(const InfoWindowPlan &plan, QWidget *owner = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture m_background;
};

} // namespace tarivo
