#pragma once

#include <functional>
#include <memory>
#include <string>

namespace belvarin {

// GNOME's do-not-disturb: the key show-banners of org.gnome.desktop.notifications, read through
// GSettings (the schema comes with gsettings-desktop-schemas), and followed while the program runs.
// Where the schema or its key is not installed nothing is read and nothing is said. Its changes
// come through GLib's main loop, which Qt's event loop runs.
class GnomeBanners
{
public:
    // `schemaFolder` empty: the schemas of the system (GSETTINGS_SCHEMA_DIR, XDG_DATA_DIRS); else
    // only those compiled in that folder.
    explicit GnomeBanners(std::function<void()> changed, const std::string& schemaFolder = {});
    ~GnomeBanners();
    GnomeBanners(const GnomeBanners&) = delete;
    GnomeBanners& operator=(const GnomeBanners&) = delete;

    // The key is there to read.
    bool Readable() const;
    // The desktop shows no banners: the key reads false.
    bool Off() const;

private:
    struct Settings;
    std::unique_ptr<Settings> m_settings;
};

} // namespace belvarin
