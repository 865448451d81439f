#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QLabel;

namespace Ui {
class AboutBox;
}

namespace belvarin {

// The About box: product, version, author and two links handed to the desktop.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const std::string& url)>;
    explicit AboutBox(UrlOpener openUrl, QWidget* parent = nullptr);
    ~AboutBox() override;

    static QString MailTarget();
    static QString WebTarget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox> ui; // tests find its controls by their object names

    void Follow(QLabel* link, const QString& target);
    void ColourLinks();
    bool m_emailVisited = false;
    bool m_webVisited = false;
    UrlOpener m_openUrl;
    bool m_placed = false;
};

} // namespace belvarin
