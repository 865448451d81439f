#pragma once

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class TForm4;
}

namespace belvarin {

// The About box: product, version, author and two links handed to the desktop.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    static QString MailTarget();
    static QString WebTarget();

    std::unique_ptr<Ui::TForm4> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Follow(QLabel* link, const QString& target);
    bool m_placed = false;
};

} // namespace belvarin
