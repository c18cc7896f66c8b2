/*
 * The constructor stores each named variable's current value, or nullopt when getenv finds none,
 * in m_old before overwriting it. The destructor writes those values back, so the environment is
 * restored when the object goes out of scope. Copying is deleted so that only one object restores
 * a given set.
 */
#pragma once
// Sets environment variables for one test (none: removed) and puts the old values back.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class EnvironmentOverride
{
  public:
    explicit EnvironmentOverride(const std::map<std::string, std::optional<std::string>>& values)
    {
        for (const auto& [name, value] : values)
        {
            const char* old = std::getenv(name.c_str());
            // Storing nullopt for an unset variable makes the destructor unset it again rather
            // than leave it set to an empty string.
            m_old[name] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~EnvironmentOverride()
    {
        for (const auto& [name, value] : m_old)
            Set(name, value);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

  private:
    static void Set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> m_old;
};
