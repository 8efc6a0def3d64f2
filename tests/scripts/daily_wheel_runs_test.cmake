# Plays the committed daily reward and fortune wheel scripts (scripts/runs/) through the built
# runner, each on a fresh data folder, and checks the states their dumps end in.
# cmake -DBEADS=<beads> -DSCRIPTS=<scripts/runs> -DWORK=<folder> -P daily_wheel_runs_test.cmake

function(play name)
    set(data "${WORK}/${name}")
    file(REMOVE_RECURSE "${data}")
    file(MAKE_DIRECTORY "${data}")
    execute_process(COMMAND "${BEADS}" run --data-dir "${data}" --script "${SCRIPTS}/${name}.txt"
                            --dump "${data}/dump.json" --dump-analytics none
                    RESULT_VARIABLE code ERROR_VARIABLE errors)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${name}: the runner ended with ${code}: ${errors}")
    endif()
    file(READ "${data}/dump.json" dump)
    set(dump "${dump}" PARENT_SCOPE)
endfunction()

function(expect name dump expected)
    string(JSON actual GET "${dump}" ${ARGN})
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${name}: ${ARGN} is '${actual}', not '${expected}'")
    endif()
endfunction()

# Three claims: 5 March, 6 March, 6 April; closed later on 6 April, 11:29:45 to midnight.
play(daily_reward)
expect(daily_reward "${dump}" "300" currencies Star)
expect(daily_reward "${dump}" "closed" dailyReward state)
expect(daily_reward "${dump}" "11:29:45" dailyReward countdown)
expect(daily_reward "${dump}" "ON" panels dailyRewardPanel)
expect(daily_reward "${dump}" "2026-04-06 08:00:00" prefs LastDailyReward)

# A ticket spin and an ad spin; the tap during the first spin spent nothing.
play(wheel_spins)
expect(wheel_spins "${dump}" "5" wheel spinsLeft)
expect(wheel_spins "${dump}" "idle" wheel state)
expect(wheel_spins "${dump}" "Daily Spin: 5" labels txtRemainingSpin)
string(JSON prize GET "${dump}" wheel prize)
if(NOT prize MATCHES "^YOU WON ")
    message(FATAL_ERROR "wheel_spins: no prize shown ('${prize}')")
endif()
