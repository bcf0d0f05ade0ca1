#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

// The captions of a window that need more room than their box: a caption
// that wraps or runs past its box loses its end on screen and on paper.
// No slack: a caption a single pixel too wide loses the last column of its
// last letter.
inline QStringList overflowingCaptions(const QWidget &window)
{
    using namespace Qt::StringLiterals;
    QStringList overflowing;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            overflowing << u"%1 needs %2 x %3, has %4 x %5"_s
                               .arg(label->objectName()).arg(needed.width()).arg(needed.height())
                               .arg(label->width()).arg(label->height());
    }
    return overflowing;
}
