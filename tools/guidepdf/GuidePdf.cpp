// Build step: the quick-start guide from its Markdown text to "Hvx_Guide.pdf".
// Usage: helvion_guidepdf QuickStart.md Hvx_Guide.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: helvion_guidepdf GUIDE.md OUT.pdf\n");
    return 2;
  }
  // No display is needed: fonts and layout only.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "helvion_guidepdf: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument doc;
  doc.setDefaultFont(QFont("DejaVu Sans", 10));
  doc.setMarkdown(QString::fromUtf8(in.readAll()));

  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setTitle("Helvion quick start");
  pdf.setCreator("Helvion");
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  pdf.setResolution(300);
  doc.print(&pdf);
  if (!QFile::exists(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "helvion_guidepdf: %s was not written\n", argv[2]);
    return 1;
  }
  return 0;
}
