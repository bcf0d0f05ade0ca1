#pragma once

#include <QLabel>

class QTextLayout;

namespace tarivo {

// A wrapped paragraph whose lines stand a set step apart, in ems of its
// font: the faces standing in for Century Gothic set their lines so close
// that the accents of Č and ć meet the descenders of the line above.
// Otherwise a plain-text label: same text, alignment, colours and margins.
class ParagraphLabel : public QLabel {
public:
    ParagraphLabel(const QString &text, double lineStepEms, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Breaks the text into lines a step apart; returns the height they take.
    int layOut(QTextLayout &layout, int width) const;
    int lineStep() const;

    double m_lineStepEms;
};

} // namespace tarivo
