// The sums that give a body its target velocity: attraction to a goal, plus the neighbours' repulsion.
#include "battle/agents/flock_ai_controller.h"
#include "battle/agents/flock_manager.h"
#include "battle/utils.h"
#include "engine/scene/time.h"

using engine::Vec3;

namespace {

/// This near, the battle centre stops attracting a searching agent.
constexpr float CENTRE_RANGE = 1;

// Looked up on each call, so a changed setting takes effect at once. The flock manager must exist
// before any agent steers.
const FlockManager& Tuning() {
    return *FlockManager::Instance();
}

} // namespace

float FlockAIController::MaxSpeed() {
    return Tuning().m_maxVelocity;
}

Vec3 FlockAIController::NeighbourRepulsion() const {
    return Tuning().CumulativeRepulsiveForce(*m_pawn);
}

// A personal-space weighting of 0, as on horseback, switches the repulsion off altogether.
Vec3 FlockAIController::FlockSpeed() const {
    return NeighbourRepulsion() * Tuning().m_repulsionWeighting * m_personalSpaceWeighting;
}

void FlockAIController::Flock() {
    // Archers, and soldiers who have yet to finish their first charge, keep the target velocity
    // they had.
    if (!m_firstCharge && m_aiType != AiType::ARCHER) m_pawn->SetTargetVelocity(FlockSpeed());
}

Vec3 FlockAIController::PositionAttraction(Vec3 position, float amount) const {
    // Height is dropped before normalising, so the pull is level and has the same strength at any
    // distance.
    return engine::Normalised(engine::Flat(position - Owner().Position())) * amount;
}

Vec3 FlockAIController::CalculateRunToPositionVelocity(Vec3 position, float amount) const {
    return PositionAttraction(position, amount) * Tuning().m_attractionWeighting + FlockSpeed();
}

Vec3 FlockAIController::CalculateVelocityForRunningToPawn() const {
    // Adding part of the target's own velocity helps the pursuer keep up with one that moves. The
    // target must not be null; UpdateCharge and UpdateAttack check it first.
    return m_targetPawn->GetVelocity() * Tuning().m_velocityMatchWeighting +
           CalculateRunToPositionVelocity(m_targetPawn->GetPosition(), 1);
}

Vec3 FlockAIController::CalculateVelocityForRunningToPoint(Vec3 point, float range) const {
    const Vec3 offset = point - Owner().Position();
    // Inside the range only the neighbours' repulsion is left, so a crowd at the point spreads
    // out. An offset of (0.6, 0, 0.6) has a squared length of 0.72, which is within a range of 1.
    const Vec3 direction = engine::LengthSquared(offset) < range * range ? Vec3(0) : engine::Normalised(offset);
    return direction * Tuning().m_attractionWeighting + FlockSpeed();
}

void FlockAIController::RunTowardsEnemy(float speed, float share) {
    // The share is applied after the limit, so a speed of 5 and a share of 0.5 give at most 2.5.
    m_pawn->SetTargetVelocity(Utils::LimitMagnitude(CalculateVelocityForRunningToPawn(), speed) * share);
}

void FlockAIController::RunTowardsCentreOfBattle(float speed) {
    const Vec3 velocity = CalculateVelocityForRunningToPoint(m_pawn->BattleCentrePos(), CENTRE_RANGE);
    m_pawn->SetTargetVelocity(Utils::LimitMagnitude(velocity, speed));
}

// Unlike RunTowardsCentreOfBattle, this one pulls at full strength right up to the centre;
// UpdateRetreat stops calling it once inside the battle radius.
void FlockAIController::RunTowardsCenterOfBattle(float speed) {
    m_pawn->SetTargetVelocity(
        Utils::LimitMagnitude(CalculateRunToPositionVelocity(m_pawn->BattleCentrePos(), 1), speed));
}

void FlockAIController::RunTowardsCastle(float speed) {
    m_pawn->SetTargetVelocity(Utils::LimitMagnitude(CalculateRunToPositionVelocity(m_castlePosition, 1), speed));
}

void FlockAIController::VeerTowardsPosition(Vec3 position, float radiansPerSecond) {
    const Vec3 velocity = m_pawn->GetTargetVelocity();
    const Vec3 toPosition = position - m_pawn->GetPosition();
    float heading = std::atan2(velocity.z, velocity.x);
    const float turn = Utils::UnwindAngle(glm::degrees(std::atan2(toPosition.z, toPosition.x) - heading));
    // Only the sign of the difference counts: each frame turns by a fixed step, about 6 degrees at
    // 60 frames a second for a full circle per second. The speed is kept, so an agent with no
    // target velocity stays still.
    heading += glm::sign(turn) * radiansPerSecond * engine::Time().m_delta;
    m_pawn->SetTargetVelocity(glm::length(velocity) * Vec3(std::cos(heading), 0, std::sin(heading)));
}
