#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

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
    using UrlOpener = std::function<bool(const std::string& url)>;
    explicit TForm4(UrlOpener openUrl, QWidget* parent = nullptr);
    ~TForm4() override;

    static QString MailTarget();
    static QString WebTarget();

    std::unique_ptr<Ui::TForm4> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Follow(QLabel* link, const QString& target);
    UrlOpener m_openUrl;
    bool m_placed = false;
};

} // namespace belvarin
