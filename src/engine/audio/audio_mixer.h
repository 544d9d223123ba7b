#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A bus that sources play into.
struct AudioMixerGroup {
    std::string m_name;
    std::shared_ptr<const AudioMixerGroup> m_parent;
    float m_volume = 1;

    float Gain() const { return m_parent ? m_volume * m_parent->Gain() : m_volume; }
};

using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

/// A volume for each of a mixer's groups, in their order.
struct AudioMixerSnapshot {
    std::vector<float> m_volumes;
};

class AudioMixer {
public:
    AudioMixerGroupPtr AddGroup(std::string name, AudioMixerGroupPtr parent = nullptr) {
        return m_groups.emplace_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent)));
    }
    /// In the order that they were added.
    std::vector<AudioMixerGroupPtr> Groups() const { return {m_groups.begin(), m_groups.end()}; }

    void Apply(const AudioMixerSnapshot& snapshot) {
        for (size_t i = 0; i < m_groups.size(); ++i) m_groups[i]->m_volume = snapshot.m_volumes.at(i);
    }

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
};

} // namespace engine
