#pragma once

/// The three kinds of agent.
enum class AiType { SOLDIER, CAVALRY, ARCHER };
