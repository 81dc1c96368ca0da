# Runs of their own, each over several scenes on copies of one client: together they would make one long test.
set(tests_alone "Screens/BattleLayout;Battles/FloatingNumbers;Stage/SampleBattles")
# Those take half a minute each.
set(test_cost 30)
