SELECT zelta_pec.pkg_pesagem_gado__registrar_leitura(:ID_PESAGEM_GADO, :LADO, :PESO, :ORIGEM, :ID_PESAGEM) MOMENTO
