#pragma once

#include <QPainter>
#include <memory>

class QPrinter;

// One printed page: a painter on the printer the user chose, in points from the
// top-left corner of the page's printable area. The page goes to the printer when
// the PrintPage is dropped.
class PrintPage final {
public:
    // Starts the printer. When it cannot start (no printer, a file that cannot be
    // written) the user is told so, and there is no page.
    static std::unique_ptr<PrintPage> Start(std::unique_ptr<QPrinter> printer);
    ~PrintPage();

    QPainter& Painter() { return m_painter; }
    // The printable area, in points.
    int Width() const;
    int Height() const;

private:
    explicit PrintPage(std::unique_ptr<QPrinter> printer);

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};
