tarn_use_packages(platform_tests cpp-httplib openssl)
