#pragma once

#include <QWidget>

namespace tarivo {

// Says a sentence to a screen reader with nothing shown on screen. Qt 6.4
// has no announcement event; Orca speaks an object of the notification role
// as soon as it starts to show, its name first. So the sentence becomes the
// name of an empty, pixel-sized notification in the window that is shown
// anew for each sentence.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget *window);

    void say(const QString &sentence);
};

} // namespace tarivo
