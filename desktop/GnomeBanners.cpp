#include "desktop/GnomeBanners.h"

#include <gio/gio.h>

namespace belvarin {

namespace {

constexpr const char* kSchema = "org.gnome.desktop.notifications";
constexpr const char* kKey = "show-banners";

} // namespace

struct GnomeBanners::Settings
{
    GSettings* settings = nullptr;
    gulong handler = 0;
    std::function<void()> changed;
};

GnomeBanners::GnomeBanners(std::function<void()> changed, const std::string& schemaFolder)
{
    GSettingsSchemaSource* source = nullptr;
    if (schemaFolder.empty()) {
        source = g_settings_schema_source_get_default();
        if (source)
            g_settings_schema_source_ref(source);
    } else {
        source = g_settings_schema_source_new_from_directory(schemaFolder.c_str(), nullptr, FALSE, nullptr);
    }
    if (!source)
        return;
    // g_settings_new ends the process for a schema that is not installed: look first.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    g_settings_schema_source_unref(source);
    if (!schema)
        return;
    bool usable = false;
    if (g_settings_schema_has_key(schema, kKey)) {
        GSettingsSchemaKey* key = g_settings_schema_get_key(schema, kKey);
        usable = g_variant_type_equal(g_settings_schema_key_get_value_type(key), G_VARIANT_TYPE_BOOLEAN);
        g_settings_schema_key_unref(key);
    }
    if (usable) {
        m_settings = std::make_unique<Settings>();
        m_settings->settings = g_settings_new_full(schema, nullptr, nullptr);
        m_settings->changed = std::move(changed);
        m_settings->handler = g_signal_connect_swapped(m_settings->settings, "changed::show-banners",
                                                       G_CALLBACK(+[](Settings* s) {
                                                           if (s->changed)
                                                               s->changed();
                                                       }),
                                                       m_settings.get());
        // A backend tells of changes only to keys that have been read.
        g_settings_get_boolean(m_settings->settings, kKey);
    }
    g_settings_schema_unref(schema);
}

GnomeBanners::~GnomeBanners()
{
    if (!m_settings)
        return;
    g_signal_handler_disconnect(m_settings->settings, m_settings->handler);
    g_object_unref(m_settings->settings);
}

bool GnomeBanners::Readable() const
{
    return m_settings != nullptr;
}

bool GnomeBanners::Off() const
{
    return m_settings && !g_settings_get_boolean(m_settings->settings, kKey);
}

} // namespace belvarin
