SELECT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(CAST(:p_id_ordem_compra_gado AS numeric),
                                                                     CAST(:p_id_recebimento_gado AS numeric))
